// One QApplication for the whole test binary (offscreen platform), then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

#include "runtime/qt/form_view.h"
#include "runtime/qt/window_retirement.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    rf::delete_retired_windows();  // closed windows wait a moment before they go
    return status;
}
