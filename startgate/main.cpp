// startgate's executable. The window front is not built yet: until it is, the program says so and
// ends without touching the program folder.
#include <cstdio>

int main() {
    std::fputs("startgate: the window front of the suite is not built yet; nothing to show.\n", stderr);
    return 1;
}
