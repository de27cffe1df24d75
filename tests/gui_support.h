// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the GUI suites: real mouse and key input on the widgets.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

/// Error reports as (title, text), in the order they were raised.
extern std::vector<std::pair<std::string, std::string>> g_error_reports;

/// Chooses line `index` of a drop-down list the way a user does: open it,
/// move to the line and press Return.
inline void ChooseLine(QComboBox* box, int index) {
    box->showPopup();
    QAbstractItemView* view = box->view();
    view->setCurrentIndex(view->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
    QApplication::processEvents();
}

/// Clicks line `row` of a list with the mouse.
inline void ClickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}
