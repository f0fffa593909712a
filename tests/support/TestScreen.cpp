#include "support/TestScreen.h"

#include "support/TempDir.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <string>

namespace qv::test {

int RunWidgetTests(int argc, char** argv, double scale) {
  // Another platform named by the caller (a real display) keeps its own screens.
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  TempDir config;
  if (platform.isEmpty() || platform == "offscreen") {
    const std::string file = config.write(
        "screen.json", "{\"screens\": [{\"name\": \"laptop\", \"x\": 0, \"y\": 0, \"width\": " +
                           std::to_string(kTestScreenWidth) + ", \"height\": " + std::to_string(kTestScreenHeight) +
                           ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QByteArray::fromStdString(file));
  }
  if (scale != 1) qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

}  // namespace qv::test
