// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's tests read as a U.S. reader does, whatever the machine's locale.
#pragma once

#include <gtest/gtest.h>

#include "catalogue/data_unit.h"
#include "reader/query.h"

class UsReaderTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        LoadCatalogue();
        query::SetReaderSystem(query::MeasureSystem::kUS, "U.S. units, the default");
    }
};
