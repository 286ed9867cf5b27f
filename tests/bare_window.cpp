// The least that FLTK can show, as the yardstick for scripts/benchmark.

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Window.H>

int main() {
    Fl_Window window(360, 270, "Bare window");
    const Fl_Box text(0, 0, 360, 270, "Bare window");
    window.show();
    return Fl::run();
}
