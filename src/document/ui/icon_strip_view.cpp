/*
 * Shows the strip of documents as widgets, with entry i standing for document i. Entries are added
 * but never removed; a closed document's entry is only hidden, which keeps the two lists aligned.
 * Places, captions and visibility are read from the editor, while clicks and scrolling go back to
 * it through SelectIcon and ScrollIcons.
 */
#include "document/ui/icon_strip_view.h"

#include <algorithm>

#include <QLabel>
#include <QRegion>
#include <QScrollBar>

#include "document/icon_documents.h"
#include "editor/editor.h"
#include "widgets/background.h"
#include "widgets/display_text.h"
#include "widgets/scroll_bars.h"
#include "widgets/surface_view.h"
#include "widgets/translated.h"

namespace pictavo {

// The client owns this object. mIconsBack must be initialised before the strip and the scroll bar,
// which take it as parent, so the order of the members in the class matters.
IconStripView::IconStripView(Editor& editor, QWidget* client)
    : QObject(client),
      mEditor(editor),
      mIconsBack(NamedArea(QStringLiteral("picIconsBack"), client, kGrey)),
      mIconsMove(NamedArea(QStringLiteral("picIconsMove"), mIconsBack, kGrey)),
      mIconsScroll(new QScrollBar(Qt::Vertical, mIconsBack)) {
    mIconsScroll->setObjectName(QStringLiteral("vsIcons"));
    connect(mIconsScroll, &QScrollBar::valueChanged, this,
            [this](int v) { ScrollIcons(mEditor, v); });
    // Untitled documents' captions are shown in the language shown.
    ShowTranslated(mIconsBack, [this] {
        for (int i = 0; i < int(mEntries.size()); ++i) SyncEntry(i);
    });
}

// Adds the entries that are missing and does nothing to the number of entries when none are.
void IconStripView::Grow() {
    const size_t known = mEntries.size();
    while (mEntries.size() < mEditor.icons.size()) {
        const int i = int(mEntries.size());
        // The picture is looked up by index each time it is asked for, since a kept pointer would
        // go stale once the list of documents grows.
        auto* view = new SurfaceView(
            QStringLiteral("picIcon(%1)").arg(i), [this, i] { return &mEditor.icons[i].picIcon; },
            mIconsMove);
        connect(view, &SurfaceView::clicked, this, [this, i] {
            // Selects before calling onSelected, so that the callback finds the new document
            // current.
            SelectIcon(mEditor, i);
            if (onSelected) onSelected();
        });
        auto* label = new QLabel(mIconsMove);
        label->setObjectName(QStringLiteral("txtIcon(%1)").arg(i));
        label->setAlignment(Qt::AlignCenter);
        FillBackground(label, 0x00C0FFFF);
        QFont small = label->font();
        small.setPixelSize(11);
        label->setFont(small);
        mEntries.emplace_back(view, label);
    }
    // The documents' pictures may have moved with the growth.
    for (size_t i = 0; i < known; ++i) mEntries[i].first->Rewatch();
    for (size_t i = known; i < mEntries.size(); ++i) SyncEntry(int(i));
}

void IconStripView::SyncEntry(int index) {
    // Entries can lag behind the documents until Grow runs, so the index is checked against both
    // lists.
    if (index < 0 || index >= int(mEntries.size()) || index >= int(mEditor.icons.size())) return;
    auto [view, label] = mEntries[index];
    const IconDocument& doc = mEditor.icons[index];
    const bool shown = doc.visible && !doc.picIcon.Tag.isEmpty();
    view->move(doc.iconPos);
    label->setGeometry(QRect(doc.labelPos, QSize(Editor::kLabelWidth, Editor::kLabelHeight)));
    const QString text = DisplayText(ShownIconCaption(doc));
    if (label->text() != text) label->setText(text);
    view->setVisible(shown);
    label->setVisible(shown);
}

// The areas are bits, so one call can update either part or both.
void IconStripView::SyncGeometry(int areas) {
    const MainLayout& l = mEditor.layout;
    if (areas & kAreaWindow) mIconsBack->setGeometry(l.picIconsBack);
    if (areas & kAreaIcons) {
        mIconsMove->setGeometry(l.picIconsMove);
        // The entries show only above the scroll buttons, however far the strip reaches down.
        const QRect shown(0, 0, l.picIconsBack.width(), std::max(0, l.vsIcons.rect.top()));
        // A mask is given in the widget's own coordinates. With the strip scrolled to y = -100 and
        // 300 pixels on show, the part left visible is 100 to 400 of the strip.
        mIconsMove->setMask(QRegion(shown.translated(-l.picIconsMove.topLeft())));
        ApplyScroll(mIconsScroll, l.vsIcons, false);
    }
}

void IconStripView::SyncFromModel() {
    // Comes first, so that the loop finds an entry for each document.
    Grow();
    for (int i = 0; i < int(mEntries.size()); ++i) SyncEntry(i);
}

}  // namespace pictavo
