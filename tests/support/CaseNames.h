// Names of parameterised test cases taken from the cases' own names.
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace kv::test {

// The letters and digits of a case's `name` (a test name may hold no other
// characters): INSTANTIATE_TEST_SUITE_P(..., ValuesIn(kCases), NameOfCase()).
struct NameOfCase {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        std::string name;
        for (const char ch : std::string_view(info.param.name))
            if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
        return name;
    }
};

}  // namespace kv::test
