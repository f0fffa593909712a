#pragma once
// The screen the widget tests run on: an offscreen screen of a common laptop, 1600 x 1000 pixels,
// whatever the machine has (the offscreen platform's own screen is a square of 800 pixels, smaller
// than any the program is made for). `scale` is the desktop's scaling: at 1.5 the programs see a
// screen of 1067 x 667 units.
namespace qv::test {

inline constexpr int kTestScreenWidth = 1600;
inline constexpr int kTestScreenHeight = 1000;

// Sets up the screen, then runs every test of the program in one QApplication.
int RunWidgetTests(int argc, char** argv, double scale);

}  // namespace qv::test
