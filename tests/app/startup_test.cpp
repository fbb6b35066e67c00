// The way in: the password dialog comes at once, and the start-up window shows only while the
// program loads after it, step by step, then goes.
#include "app/fixture.h"

#include "app/program.h"
#include "gui/startup/password_dialog.h"
#include "gui/startup/startup_window.h"

#include <QElapsedTimer>
#include <QLineEdit>

using namespace fixture;

namespace {

// The steps the start-up window was painted at, while it was visible.
class PaintedSteps : public QObject {
public:
  explicit PaintedSteps(gui::startup::StartupWindow* w) : w_(w) { w->installEventFilter(this); }
  QList<int> steps;

protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == w_ && e->type() == QEvent::Paint && w_->isVisible() &&
        (steps.isEmpty() || steps.back() != w_->currentStep()))
      steps << w_->currentStep();
    return false;
  }

private:
  gui::startup::StartupWindow* w_;
};

TEST_F(SessionTest, ThePasswordComesAtOnceAndTheStartUpWindowShowsTheLoading) {
  prepare({{QStringLiteral("Rossi"), 3}});
  app::Program program({folder(), false}, prompter);
  QElapsedTimer t;
  t.start();
  ASSERT_TRUE(program.start());
  // No waiting on a timer: the dialog is there when start() returns.
  ASSERT_NE(program.passwordDialog(), nullptr);
  EXPECT_TRUE(program.passwordDialog()->isVisible());
  EXPECT_LT(t.elapsed(), 500);
  ASSERT_NE(program.startupWindow(), nullptr);
  EXPECT_TRUE(program.startupWindow()->isHidden()) << "nothing is loading yet";

  PaintedSteps painted(program.startupWindow());
  QTest::keyClicks(program.passwordDialog()->passwordBox(), QStringLiteral("qorvu"));
  QTest::keyClick(program.passwordDialog()->passwordBox(), Qt::Key_Return);
  ASSERT_NE(program.workspace(), nullptr);
  EXPECT_EQ(painted.steps, (QList<int>{0, 1, 2, 3}));
  EXPECT_EQ(program.startupWindow()->steps(), app::Workspace::loadingSteps());
  EXPECT_TRUE(program.startupWindow()->isHidden()) << "gone once the windows are there";
  EXPECT_TRUE(program.workspace()->catalogueWindow()->isVisible());
}

} // namespace
