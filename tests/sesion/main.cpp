#include <gtest/gtest.h>

#include <QCoreApplication>

// The session's signals come through an event loop: one without windows.
int main(int argc, char** argv) {
  QCoreApplication aplicacion(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
