// A point saved from the worksheet is in the file even when the program is
// killed right after the save, before it could close anything: every line
// reaches the operating system before "&Save Point" returns.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/worksheet/point_file/point_file_test_support.hpp"

namespace quorvane::worksheet {
namespace {

TEST(PointFileKilled, KeepsTheHeaderAndTheSavedLine) {
  QTemporaryDir dir;
  const QString path = dir.filePath("points.txt");
  QProcess helper;
  helper.start(POINT_FILE_KILL_HELPER, {path});
  ASSERT_TRUE(helper.waitForStarted(10000));
  ASSERT_TRUE(helper.waitForReadyRead(10000)) << helper.errorString().toStdString();
  ASSERT_EQ(helper.readAllStandardOutput(), QByteArray("saved\n"));

  helper.kill();  // SIGKILL: no handler runs, no buffer is flushed
  ASSERT_TRUE(helper.waitForFinished(10000));
  EXPECT_EQ(helper.exitStatus(), QProcess::CrashExit);
  EXPECT_EQ(testing::FileBytes(path), testing::kDefaultHeaderBytes + testing::kWorkedExampleBytes);
}

}  // namespace
}  // namespace quorvane::worksheet

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
