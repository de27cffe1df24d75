// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel --query TEXT, as a chosen search result starts the window: what the
// window can show is applied as the finder's Return applies it; anything else
// opens the finder with the text.
#include "app/finder.h"
#include "app/window_fixture.h"
#include "platform/search_popup.h"

namespace {

class WindowQuery : public WindowFixture {};

TEST_F(WindowQuery, AConversionTheWindowCanShowIsApplied) {
    struct Case {
        const char* text;
        const char* answer;
        const char* category;
    };
    for (const Case& c :
         {Case{"10 mi to km", "10 mile = 16.09344 kilometer", "Distance and Length"},
          Case{"2 cups flour to g", "2 cup = 249.837177744 gram", "Cooking"},
          Case{"-40 F in C", "-40 degrees Fahrenheit = -40 degrees Celsius", "Temperature"}}) {
        SCOPED_TRACE(c.text);
        form_->ShowQuery(c.text);
        EXPECT_EQ(Answer(), c.answer);
        EXPECT_EQ(CurrentLine(form_->CategoriesALComboBox), c.category);
        EXPECT_TRUE(form_->Finder() == nullptr || !form_->Finder()->IsOpen());
    }
    EXPECT_NE(CurrentLine(form_->DensityALComboBox).find("flour"), std::string::npos);
}

TEST_F(WindowQuery, WhatTheWindowCannotShowOpensTheFinderWithTheText) {
    const std::string before = Answer();
    for (const char* text : {"5 ft 3 in to cm", "1.75 m to ft in", "rice", "hello"}) {
        SCOPED_TRACE(text);
        form_->ShowQuery(text);
        ASSERT_NE(form_->Finder(), nullptr);
        EXPECT_TRUE(form_->Finder()->IsOpen());
        EXPECT_EQ(form_->Finder()->Popup().Text(), text);
        EXPECT_EQ(Answer(), before);
        form_->Finder()->Popup().Close();
    }
}

}  // namespace
