// The parameters window ends with the application: a window that was only
// read from, and so never shown or closed, is deleted when the application
// object goes, rather than left behind as a leak.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include "parameters/frm_parm.hpp"
#include "parameters/parameter_window.hpp"

using quorvane::parameters::FrmParm;

namespace {

TEST(ParameterWindowAtExit, HiddenWindowIsDeletedWithTheApplication) {
  int argc = 1;
  char name[] = "parameter_window_exit_test";
  char* argv[] = {name, nullptr};
  bool destroyed = false;
  {
    QApplication application(argc, argv);
    FrmParm& window = quorvane::parameters::GetParameterWindow();
    QObject::connect(&window, &QObject::destroyed, [&destroyed] { destroyed = true; });
    ASSERT_FALSE(window.isVisible());
  }
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(quorvane::parameters::ExistingParameterWindow(), nullptr);
}

}  // namespace
