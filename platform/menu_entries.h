// SPDX-License-Identifier: GPL-3.0-or-later
// Menu entries as a screen reader reads them (not for the window's code).
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>

/// The menu shows the keys beside an entry, while the entry's name stays the
/// caption alone: a screen reader reads the name whole, keys and all. The
/// keys only show; the window's own shortcuts do the work.
inline void ShowShortcut(QAction* action, const QKeySequence& keys) {
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
}

/// Qt's standard entries (Copy, Paste...) carry their keys after a tab in
/// the caption; they are moved beside it.
inline void SeparateShortcuts(QMenu* menu) {
    for (QAction* action : menu->actions()) {
        const QString text = action->text();
        const qsizetype tab = text.indexOf('\t');
        if (tab < 0) continue;
        action->setText(text.left(tab));
        ShowShortcut(action, QKeySequence(text.mid(tab + 1)));
    }
}
