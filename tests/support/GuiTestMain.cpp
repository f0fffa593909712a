// Entry point of the widget tests: one QApplication for the whole program, on a laptop's screen.
#include "support/TestScreen.h"

int main(int argc, char** argv) { return qv::test::RunWidgetTests(argc, argv, 1); }
