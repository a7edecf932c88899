# Fails when a source file includes a file of a higher level, or when a core file includes a
# widget header. Run as: cmake -DSOURCE_DIR=<repo> -P check_levels.cmake
#
# The levels, lowest first; a file may include files of its own rank or below. Core folders
# come first, then the widget folders (every src/<folder>/ui/ and the shared widgets/).
set(LEVELS
    picture editor
    document colour tools selection iconfile imageops filter brushes plugins
    shell
    widgets
    document/ui colour/ui tools/ui selection/ui iconfile/ui imageops/ui filter/ui brushes/ui
    plugins/ui shell/ui)
set(FIRST_WIDGET_LEVEL widgets)
# The command-line companion uses the core only.
set(CLI_RANK_OF shell)

list(FIND LEVELS ${FIRST_WIDGET_LEVEL} first_widget_rank)
list(FIND LEVELS ${CLI_RANK_OF} cli_rank)

# Rank of a path relative to src/ ("tools/ui/tool_column.h" -> rank of tools/ui); -1 when the
# folder is not a known level.
function(rank_of path out)
    get_filename_component(folder ${path} DIRECTORY)
    list(FIND LEVELS "${folder}" r)
    set(${out} ${r} PARENT_SCOPE)
endfunction()

set(widget_header_regex
    "^(QtWidgets/.*|Q(Widget|MainWindow|Dialog|DialogButtonBox|Label|PushButton|AbstractButton|ToolButton|AbstractScrollArea|ScrollArea|ScrollBar|Menu|MenuBar|Application|MessageBox|FileDialog|ColorDialog|FontDialog|InputDialog|ToolBar|TabBar|TabWidget|ListWidget|TreeWidget|TableWidget|ComboBox|FontComboBox|CheckBox|RadioButton|LineEdit|TextEdit|PlainTextEdit|ProgressDialog|ProgressBar|Style|StyleOption|Frame|Layout|BoxLayout|VBoxLayout|HBoxLayout|GridLayout|FormLayout|SpinBox|Slider|GroupBox|Splitter|StatusBar|StackedWidget|ToolTip|SizePolicy|GraphicsView|WidgetAction|Shortcut|SystemTrayIcon))$")

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/cli/*.h ${SOURCE_DIR}/cli/*.cpp)
set(failures 0)
foreach(source IN LISTS sources)
    if(source MATCHES "^cli/")
        set(own ${cli_rank})
    else()
        string(REGEX REPLACE "^src/" "" rel ${source})
        rank_of(${rel} own)
        if(own EQUAL -1)
            message(SEND_ERROR "${source}: folder is not a known level")
            math(EXPR failures "${failures} + 1")
            continue()
        endif()
    endif()
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" target "${line}")
        if(line MATCHES "\"" AND target MATCHES "/")
            rank_of(${target} theirs)
            if(theirs GREATER own)
                message(SEND_ERROR "${source}: includes \"${target}\" from a higher level")
                math(EXPR failures "${failures} + 1")
            endif()
        elseif(line MATCHES "<" AND own LESS first_widget_rank AND target MATCHES "${widget_header_regex}")
            message(SEND_ERROR "${source}: core file includes the widget header <${target}>")
            math(EXPR failures "${failures} + 1")
        endif()
    endforeach()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} include(s) break the levels")
endif()
message(STATUS "Levels hold in ${SOURCE_DIR}")
