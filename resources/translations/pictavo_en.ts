<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>关于 - Pictavo</source>
        <translation>About - Pictavo</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Pictavo is an editor for small icons: 16x16, 32x32 and 48x48 pixels, in five layers, with filters, custom brushes and plug-ins.

Settings and the Filters, Brushes and Plugins folders are in %1

Language: View &gt; 语言 Language (中文, English); the choice is kept for the next start.

This program is provided as is, without warranty of any kind. Keep copies of the icons you care about.</source>
        <translation>Pictavo is an editor for small icons: 16x16, 32x32 and 48x48 pixels, in five layers, with filters, custom brushes and plug-ins.

Settings and the Filters, Brushes and Plugins folders are in %1

Language: choose it under View &gt; Language; the choice is kept for the next start.

This program is provided as is, without warranty of any kind. Keep copies of the icons you care about.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>此画笔的预览不完整。<byte value="xd"/>
%1 - %2 - %3</source>
        <translation>The preview of this brush is incomplete.<byte value="xd"/>
%1 - %2 - %3</translation>
    </message>
    <message>
        <source>预览错误</source>
        <translation>Preview Error</translation>
    </message>
    <message>
        <source>Right Button Color</source>
        <translation>Right Button Color</translation>
    </message>
    <message>
        <source>Left Button Color</source>
        <translation>Left Button Color</translation>
    </message>
    <message>
        <source>Transparent Color</source>
        <translation>Transparent Color</translation>
    </message>
    <message>
        <source>无标题</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>背景图层</source>
        <translation>the background layer</translation>
    </message>
    <message>
        <source>图层 %1</source>
        <translation>layer %1</translation>
    </message>
    <message>
        <source>您确认要删除 %1?</source>
        <translation>Are you sure you want to clear %1?</translation>
    </message>
    <message>
        <source>删除图层</source>
        <translation>Clear Layer</translation>
    </message>
    <message>
        <source>清除层</source>
        <translation>Clear Layer</translation>
    </message>
    <message>
        <source>切换图层可见</source>
        <translation>Show/Hide Layer</translation>
    </message>
    <message>
        <source>层上移</source>
        <translation>Move Layer Up</translation>
    </message>
    <message>
        <source>层下移</source>
        <translation>Move Layer Down</translation>
    </message>
    <message>
        <source>合并层上</source>
        <translation>Merge Layer Up</translation>
    </message>
    <message>
        <source>合并层下</source>
        <translation>Merge Layer Down</translation>
    </message>
    <message>
        <source>平整图像</source>
        <translation>Flatten Image</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>48x48 Icon</source>
        <translation>48x48 Icon</translation>
    </message>
    <message>
        <source>32x32 Icon</source>
        <translation>32x32 Icon</translation>
    </message>
    <message>
        <source>16x16 Icon</source>
        <translation>16x16 Icon</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>最近文件</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>全部保存为...</source>
        <translation>Save All As...</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>View</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>刷子</source>
        <translation>Brushes</translation>
    </message>
    <message>
        <source>图层</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Flip Horizontal</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Flip Vertical</translation>
    </message>
    <message>
        <source>旋转图像</source>
        <translation>Rotate Image</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>调色板</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>拷贝到</source>
        <translation>Copy To</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>过滤器</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>插件</source>
        <translation>Plug-ins</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Test Icon</source>
        <translation>Test Icon</translation>
    </message>
    <message>
        <source>关于...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>(空)</source>
        <translation>(Empty)</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>Logarithm of a number that is not positive</source>
        <translation>Logarithm of a number that is not positive</translation>
    </message>
    <message>
        <source>Square root of a negative number</source>
        <translation>Square root of a negative number</translation>
    </message>
    <message>
        <source>Fractional power of a negative number</source>
        <translation>Fractional power of a negative number</translation>
    </message>
    <message>
        <source>Number out of range</source>
        <translation>Number out of range</translation>
    </message>
    <message>
        <source>Operator &quot;%1&quot; has no meaning here</source>
        <translation>Operator &quot;%1&quot; has no meaning here</translation>
    </message>
    <message>
        <source>Parentheses nested too deeply</source>
        <translation>Parentheses nested too deeply</translation>
    </message>
    <message>
        <source>Expression longer than %1 characters</source>
        <translation>Expression longer than %1 characters</translation>
    </message>
    <message>
        <source>Filter &quot;%1&quot; is too large (over %2 KB)</source>
        <translation>Filter &quot;%1&quot; is too large (over %2 KB)</translation>
    </message>
    <message>
        <source>Filter &quot;%1&quot; cannot be read: %2</source>
        <translation>Filter &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>Filter &quot;%1&quot;, line %2: longer than %3 characters</source>
        <translation>Filter &quot;%1&quot;, line %2: longer than %3 characters</translation>
    </message>
    <message>
        <source>User Input</source>
        <translation>User Input</translation>
    </message>
    <message>
        <source>Filter &quot;%1&quot;, line %2: &quot;%3&quot; is not a whole number from -32768 to 32767</source>
        <translation>Filter &quot;%1&quot;, line %2: &quot;%3&quot; is not a whole number from -32768 to 32767</translation>
    </message>
    <message>
        <source>Applying Filter...</source>
        <translation>Applying Filter...</translation>
    </message>
    <message>
        <source>Filter &quot;%1&quot; stopped at pixel (%2, %3), line %4:
%5
%6</source>
        <translation>Filter &quot;%1&quot; stopped at pixel (%2, %3), line %4:
%5
%6</translation>
    </message>
    <message>
        <source>图标文件无法被加载。</source>
        <translation>The icon file could not be loaded.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>此文件包含多个图标。<byte value="xd"/>
您要看全部文件？</source>
        <translation>This file contains several icons.<byte value="xd"/>
Do you want to see them all?</translation>
    </message>
    <message>
        <source>图标无法被加载。</source>
        <translation>The icon could not be loaded.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>此文件包含多个图标.<byte value="xd"/>
您要全部查看吗?</source>
        <translation>This file contains several icons.<byte value="xd"/>
Do you want to view them all?</translation>
    </message>
    <message>
        <source>图像文件无法被加载。</source>
        <translation>The image file could not be loaded.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
不存在</source>
        <translation>%1<byte value="xd"/>
does not exist</translation>
    </message>
    <message>
        <source>文件错误</source>
        <translation>File Error</translation>
    </message>
    <message>
        <source>%1 已经变化.<byte value="xd"/>
您是否需要保存？</source>
        <translation>%1 has changed.<byte value="xd"/>
Do you want to save it?</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
无法保存。</source>
        <translation>%1<byte value="xd"/>
could not be saved.</translation>
    </message>
    <message>
        <source>保存错误</source>
        <translation>Save Error</translation>
    </message>
    <message>
        <source>Pictavo仅仅能够保存 16x16, 32x32 或 48x48 格式的图标。</source>
        <translation>Pictavo can only save icons of 16x16, 32x32 or 48x48 pixels.</translation>
    </message>
    <message>
        <source>Pictavo仅仅能够编辑 48x48, 32x32  16x16 格式的图标</source>
        <translation>Pictavo can only edit icons of 48x48, 32x32 or 16x16 pixels</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>全部保存为</source>
        <translation>Save All As</translation>
    </message>
    <message>
        <source>Pictavo仅仅能够编辑48x48, 32x32 16x16 格式的图标。</source>
        <translation>Pictavo can only edit icons of 48x48, 32x32 or 16x16 pixels.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Enter degree, 0 - 360</source>
        <translation>Enter degree, 0 - 360</translation>
    </message>
    <message>
        <source>Rotate Image</source>
        <translation>Rotate Image</translation>
    </message>
    <message>
        <source>%1 已经改变<byte value="xd"/>
您是否需要保存？</source>
        <translation>%1 has changed<byte value="xd"/>
Do you want to save it?</translation>
    </message>
    <message>
        <source>Brush file &quot;%1&quot; is too large (over %2 KB)</source>
        <translation>Brush file &quot;%1&quot; is too large (over %2 KB)</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>笔工具</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>取色器</source>
        <translation>Colour Picker</translation>
    </message>
    <message>
        <source>填充颜色</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>盒子</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>圆</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Pen Tool</source>
        <translation>Pen Tool</translation>
    </message>
    <message>
        <source>Custom Pen Tool</source>
        <translation>Custom Pen Tool</translation>
    </message>
    <message>
        <source>Box Tool</source>
        <translation>Box Tool</translation>
    </message>
    <message>
        <source>Filled Box</source>
        <translation>Filled Box</translation>
    </message>
    <message>
        <source>Filled Box w/ Border</source>
        <translation>Filled Box w/ Border</translation>
    </message>
    <message>
        <source>Custom Box Tool</source>
        <translation>Custom Box Tool</translation>
    </message>
    <message>
        <source>Gradient Filled Box EW</source>
        <translation>Gradient Filled Box EW</translation>
    </message>
    <message>
        <source>Gradient Filled Box NESW</source>
        <translation>Gradient Filled Box NESW</translation>
    </message>
    <message>
        <source>Gradient Filled Box NS</source>
        <translation>Gradient Filled Box NS</translation>
    </message>
    <message>
        <source>Gradient Filled Box NWSE</source>
        <translation>Gradient Filled Box NWSE</translation>
    </message>
    <message>
        <source>Circle Tool</source>
        <translation>Circle Tool</translation>
    </message>
    <message>
        <source>Filled Circle</source>
        <translation>Filled Circle</translation>
    </message>
    <message>
        <source>Filled Circle w/ Border</source>
        <translation>Filled Circle w/ Border</translation>
    </message>
    <message>
        <source>Gradient Filled Circle</source>
        <translation>Gradient Filled Circle</translation>
    </message>
    <message>
        <source>Line Tool</source>
        <translation>Line Tool</translation>
    </message>
    <message>
        <source>Thick Line Tool</source>
        <translation>Thick Line Tool</translation>
    </message>
    <message>
        <source>Thicker Line Tool</source>
        <translation>Thicker Line Tool</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>层 %1</source>
        <translation>Layer %1</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pens</translation>
    </message>
    <message>
        <source>画刷</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <source>Pictavo仅仅能够编辑48x48, 32x32  16x16 格式的图标</source>
        <translation>Pictavo can only edit icons of 48x48, 32x32 or 16x16 pixels</translation>
    </message>
    <message>
        <source>所有图片</source>
        <translation>All Pictures</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Recovery</translation>
    </message>
    <message>
        <source>恢复未保存的图标?<byte value="xd"/>
共 %1 个：<byte value="xd"/>
%2</source>
        <translation>Recover the unsaved icons?<byte value="xd"/>
%1 in all:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>恢复副本已损坏，已跳过：<byte value="xd"/>
%1</source>
        <translation>A recovery copy is damaged and was skipped:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>无法在 %1 中保存恢复副本。<byte value="xd"/>
恢复副本将保存在 %2。</source>
        <translation>Recovery copies cannot be saved in %1.<byte value="xd"/>
They will be saved in %2.</translation>
    </message>
    <message>
        <source>多个图标</source>
        <translation>Multiple Icons</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>MultiIconsDialog</name>
    <message>
        <source>宽: %1<byte value="xd"/>
高: %2<byte value="xd"/>
颜色: %3</source>
        <translation>Width: %1<byte value="xd"/>
Height: %2<byte value="xd"/>
Colours: %3</translation>
    </message>
    <message>
        <source>多个图标</source>
        <translation>Multiple Icons</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>加载</source>
        <translation>Load</translation>
    </message>
</context>
<context>
    <name>PaletteDialog</name>
    <message>
        <source>调色板</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TextDialog</name>
    <message>
        <source>文本工具</source>
        <translation>Text Tool</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>字体 : </source>
        <translation>Font : </translation>
    </message>
    <message>
        <source>字号 : </source>
        <translation>Size : </translation>
    </message>
</context>
</TS>
