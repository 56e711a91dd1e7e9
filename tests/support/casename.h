#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// Names each case of a table after its `name` member.
struct CaseName
{
    template<class Case> std::string operator()(const testing::TestParamInfo<Case> &param) const
    {
        return param.param.name;
    }
};

} // namespace testsupport
