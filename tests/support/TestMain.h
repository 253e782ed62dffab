#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

// One test executable per source folder runs several Qt Test classes; each class registers itself.
using TestMaker = std::function<std::unique_ptr<QObject>()>;
std::vector<TestMaker>& TestRegister();

#define TERVALINDO_TEST(Klasse)                                                                              \
    static const bool registratie_##Klasse = [] {                                                            \
        TestRegister().push_back([] { return std::unique_ptr<QObject>(new Klasse); });                       \
        return true;                                                                                         \
    }();
