/*
 * Runs every Qt Test class registered with TERVALINDO_TEST in one process under a Dutch locale,
 * and exits with 1 when any test failed.
 */
#include "TestHulp.h"
#include "TestMain.h"

#include <QTest>

#ifdef TERVALINDO_GUI_TEST
#include <QApplication>
using App = QApplication;
#else
#include <QCoreApplication>
using App = QCoreApplication;
#endif

std::vector<TestMaker>& TestRegister() {
    // A function-local static exists before the first registration from any file's static
    // initializer needs it.
    static std::vector<TestMaker> makers;
    return makers;
}

int main(int argc, char* argv[]) {
    App app(argc, argv);
    ZetNederlandseLocale();
    int fouten = 0;
    for (const TestMaker& maak : TestRegister()) {
        const auto test = maak();
        fouten += QTest::qExec(test.get(), argc, argv);
    }
    return fouten == 0 ? 0 : 1;
}
