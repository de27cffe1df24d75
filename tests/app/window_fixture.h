// SPDX-License-Identifier: GPL-3.0-or-later
// A main window and its About box, shown and active, for the GUI suites that
// drive the window with real keys and mouse clicks; shell calls are recorded
// nowhere.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "about/about_unit.h"
#include "gui_support.h"
#include "main_unit.h"
#include "platform/shell.h"

class WindowFixture : public testing::Test {
protected:
    void SetUp() override {
        g_error_reports.clear();
        SetShellExecuteHook([](const ShellCall&) {});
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

    std::unique_ptr<T_mainForm> form_;
    std::unique_ptr<TAboutBox> about_;
};

/// The conversion state the window's controls hold; nothing while a list has
/// no selected line.
inline std::optional<ConversionState> ControlsState(const T_mainForm& form) {
    const int line = form.CategoriesALComboBox->ItemIndex();
    const int in = form.InputALListBox->ItemIndex();
    const int out = form.OutputALListBox->ItemIndex();
    if (line < 0 || in < 0 || out < 0) return std::nullopt;
    const T_category& choice = CategoryChoices[static_cast<std::size_t>(line)];
    ConversionState state;
    state.number_text = form.NumberALEdit->Text();
    state.category_id = choice.id;
    state.subcategory_id = choice.subcategory_id;
    state.input = SortedUnits[static_cast<std::size_t>(ShownUnits[static_cast<std::size_t>(in)])];
    state.output = SortedUnits[static_cast<std::size_t>(ShownUnits[static_cast<std::size_t>(out)])];
    state.format_line = form.FormatALComboBox->ItemIndex();
    state.decimals = form.PrecisionALComboBox->ItemIndex();
    if (UsesDensity(choice.id))
        state.density =
            Substances[static_cast<std::size_t>(form.DensityALComboBox->ItemIndex())].density;
    return state;
}
