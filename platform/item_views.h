// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer's own item views (not for the window's code).
#pragma once

#include <QAbstractItemView>
#include <QModelIndex>

/// A list view that reports its current line as focused only when the list
/// has the keyboard focus. Qt's QListView reports it whenever the current
/// line changes, also when the program sets it on a list the user is not in;
/// a screen reader then follows that report away from the control the
/// keyboard is on and reads a line the user never went to.
template <typename View>
class FocusTruthfulView : public View {
public:
    using View::View;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        if (this->hasFocus()) return View::currentChanged(current, previous);
        // QListView's own override adds nothing but that report.
        QAbstractItemView::currentChanged(current, previous);
    }
};
