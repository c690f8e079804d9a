// menuhub: joins the menu module to the window front. Until the Qt front is part of the build the
// program only says so.
#include <cstdio>

int main() {
    std::fputs("menuhub: the window front is not built yet\n", stderr);
    return 1;
}
