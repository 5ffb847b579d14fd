/*
 * Declares the case registry and the failure reporter, and the macros that tests are written with.
 * SHOP_TEST declares a static function and a static Register object whose constructor appends the
 * function to cases() during static initialisation. Cases therefore run in the order their
 * Register objects are built. CHECK, CHECK_EQ and CHECK_MSG report through fail() and let the case
 * go on. REQUIRE also throws Abort, which main catches without a message because the failure is
 * already counted.
 */
#pragma once
// A small test runner: the server builds without Qt, and these tests need nothing more than
// named cases, checks that report file and line, and a non-zero exit on failure.

#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace harness {

// The name is what command-line prefixes are matched against and what the PASS or FAIL line
// prints.
struct Case {
    std::string name;
    std::function<void()> fn;
};

std::vector<Case> &cases();
void fail(const char *file, int line, const std::string &what);
int g_failures_count();

// Building one is how a case joins the list; SHOP_TEST makes one per test at namespace scope.
struct Register {
    Register(const char *name, std::function<void()> fn) { cases().push_back({name, std::move(fn)}); }
};

// Thrown by REQUIRE to end the current case.
struct Abort {};

// Both values must support operator<<; for example, 3 and 2 give "got [3], want [2]".
template <class A, class B> std::string describe(const A &a, const B &b)
{
    std::ostringstream s;
    s << "got [" << a << "], want [" << b << "]";
    return s.str();
}

} // namespace harness

// Two levels are needed so that a macro argument is expanded before ## pastes it.
#define SHOP_CAT2(a, b) a##b
#define SHOP_CAT(a, b) SHOP_CAT2(a, b)
// #name turns the function name into the case name, and reg_ plus that name gives each Register
// object its own identifier.
#define SHOP_TEST(name)                                                                                                \
    static void name();                                                                                                \
    static const harness::Register SHOP_CAT(reg_, name)(#name, name);                                                  \
    static void name()

// The do/while(0) wrapper makes each macro a single statement, so it behaves correctly under an if
// without braces.
#define CHECK(cond)                                                                                                    \
    do {                                                                                                               \
        if (!(cond))                                                                                                   \
            harness::fail(__FILE__, __LINE__, "CHECK(" #cond ")");                                                     \
    } while (0)
#define REQUIRE(cond)                                                                                                  \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            harness::fail(__FILE__, __LINE__, "REQUIRE(" #cond ")");                                                   \
            throw harness::Abort{};                                                                                    \
        }                                                                                                              \
    } while (0)
// Each operand is bound once to a const reference, so an expression such as an API call runs only
// once, and a temporary it returns lives until the comparison and the message are done.
#define CHECK_EQ(a, b)                                                                                                 \
    do {                                                                                                               \
        const auto &va_ = (a);                                                                                         \
        const auto &vb_ = (b);                                                                                         \
        if (!(va_ == vb_))                                                                                             \
            harness::fail(__FILE__, __LINE__, std::string("CHECK_EQ(" #a ", " #b "): ") + harness::describe(va_, vb_)); \
    } while (0)
// For table rows: says which row failed.
#define CHECK_MSG(cond, msg)                                                                                           \
    do {                                                                                                               \
        if (!(cond))                                                                                                   \
            harness::fail(__FILE__, __LINE__, std::string("CHECK(" #cond ") for ") + (msg));                          \
    } while (0)
