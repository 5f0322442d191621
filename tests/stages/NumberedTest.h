// Tests that are made from a table, yet have plain names such as "Walkthrough.Stage03".
#pragma once

#include <gtest/gtest.h>

#include <functional>

namespace Pellmire {

inline void AddNumberedTest(const char* suite, const std::string& kind, int number, const std::function<void()>& body) {
    struct Test : testing::Test {
        explicit Test(std::function<void()> body) : Body(std::move(body)) {}
        void TestBody() override { Body(); }
        std::function<void()> Body;
    };
    const std::string name = kind + (number < 10 ? "0" : "") + std::to_string(number);
    testing::RegisterTest(suite, name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                          [body]() -> testing::Test* { return new Test(body); });
}

}  // namespace Pellmire
