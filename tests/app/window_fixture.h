// SPDX-License-Identifier: GPL-3.0-or-later
// A main window and its About box, shown and active, for the GUI suites that
// drive the window with real keys and mouse clicks, with the shell calls it
// makes recorded, and the helpers they share.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "about/about_unit.h"
#include "gui_support.h"
#include "main_unit.h"
#include "platform/shell.h"

class WindowFixture : public testing::Test {
protected:
    void SetUp() override {
        g_error_reports.clear();
        SetShellExecuteHook([this](const ShellCall& call) { shell_calls_.push_back(call); });
        form_ = std::make_unique<T_mainForm>();
        about_ = std::make_unique<TAboutBox>();
        form_->Show();
        QApplication::setActiveWindow(form_->Widget());
    }
    void TearDown() override {
        about_.reset();
        form_.reset();
        SetShellExecuteHook({});
    }

    QComboBox* Combo(TALComboBox* c) const { return static_cast<QComboBox*>(c->Widget()); }
    QListWidget* List(TALListBox* l) const { return static_cast<QListWidget*>(l->Widget()); }
    QLineEdit* Number() const { return form_->NumberALEdit->LineEdit(); }
    std::string Answer() const { return form_->AnswerALEdit->Text(); }
    std::string Current(TALListBox* l) const { return l->Line(l->ItemIndex()); }
    std::string CurrentLine(TALComboBox* c) const { return c->Line(c->ItemIndex()); }

    /// The listing as the memo widget shows it.
    std::vector<std::string> Listing() const {
        std::vector<std::string> lines;
        for (const QString& line : form_->AllALMemo->Editor()->toPlainText().split('\n'))
            lines.push_back(line.toStdString());
        return lines;
    }

    void ChooseCategory(const std::string& name) {
        for (int i = 0; i < form_->CategoriesALComboBox->Count(); ++i)
            if (form_->CategoriesALComboBox->Line(i) == name)
                return ChooseLine(Combo(form_->CategoriesALComboBox), i);
        FAIL() << "no selector line " << name;
    }
    void ToggleSubcategories() {
        QWidget* box = form_->ShowHTMLCheckBox->Widget();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    void ClickUnit(TALListBox* list, const std::string& line) {
        for (int i = 0; i < list->Count(); ++i)
            if (list->Line(i) == line) return ClickRow(List(list), i);
        FAIL() << "no unit line " << line;
    }

    std::unique_ptr<T_mainForm> form_;
    std::unique_ptr<TAboutBox> about_;
    std::vector<ShellCall> shell_calls_;
};

/// The unit on line `line` of the window's unit lists.
inline const T_unit& ListedUnit(const T_mainForm& form, int line) {
    return SortedUnits[static_cast<std::size_t>(form.ShownUnits()[static_cast<std::size_t>(line)])];
}

/// The conversion state the window's controls hold; nothing while a list has
/// no selected line.
inline std::optional<ConversionState> ControlsState(const T_mainForm& form) {
    const int line = form.CategoriesALComboBox->ItemIndex();
    const int in = form.InputALListBox->ItemIndex();
    const int out = form.OutputALListBox->ItemIndex();
    if (line < 0 || in < 0 || out < 0) return std::nullopt;
    const T_category& choice = form.CategoryChoices()[static_cast<std::size_t>(line)];
    ConversionState state;
    state.number_text = form.NumberALEdit->Text();
    state.category_id = choice.id;
    state.subcategory_id = choice.subcategory_id;
    state.input = ListedUnit(form, in);
    state.output = ListedUnit(form, out);
    state.format_line = form.FormatALComboBox->ItemIndex();
    state.decimals = form.PrecisionALComboBox->ItemIndex();
    if (UsesDensity(choice.id))
        state.density =
            form.Substances()[static_cast<std::size_t>(form.DensityALComboBox->ItemIndex())]
                .density;
    return state;
}
