// Tests that are made from a table, yet have plain names such as "Walkthrough.Stage03".
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Pellmire {

/// "Stage03": two digits at least, so that a filter such as "*Stage03*" finds no other stage.
inline std::string Numbered(const std::string& kind, int number) {
    return kind + (number < 10 ? "0" : "") + std::to_string(number);
}

inline void AddNumberedTest(const char* suite, const std::string& kind, int number, const std::function<void()>& body) {
    struct Test : testing::Test {
        explicit Test(std::function<void()> body) : Body(std::move(body)) {}
        void TestBody() override { Body(); }
        std::function<void()> Body;
    };
    const std::string name = Numbered(kind, number);
    testing::RegisterTest(suite, name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                          [body]() -> testing::Test* { return new Test(body); });
}

}  // namespace Pellmire
