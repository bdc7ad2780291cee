#pragma once

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Language.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "data/CDataManager.h"
#include "data/Charts.h"

namespace varnok {

/// A data manager without charts, and a short way to write rows for it.
class DataTest : public testing::Test {
protected:
    ~DataTest() override {
        SetCurrentLanguage(LanguageState::English);
        EXPECT_THAT(TakeReportedErrors(), testing::IsEmpty());
    }

    /// A chart with a row for each of `changes`: the first row of the real chart, with those cells replaced.
    static Json RowsOf(std::string_view chart, std::string_view changes) {
        const Json built = Json::Parse(ReadFile(BuiltChartPath(Paths::Assets(), chart)));
        Json rows = Json::Array();
        for (const Json& cells : Json::Parse(changes).Elements()) {
            Json row = built.Elements().front();
            for (const auto& [column, value] : cells.Members()) {
                row.Set(column, value);
            }
            rows.Add(row);
        }
        return rows;
    }

    void Load(std::string_view chart, std::string_view changes) {
        ASSERT_TRUE(data.tableHandler().SetJsonData(chart, RowsOf(chart, changes)));
    }

    CDataManager data;
};

} // namespace varnok
