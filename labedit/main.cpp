// labedit's executable. The Qt front that shows the module's windows has not joined the build yet, so
// this entry only says so; once it has, this file joins the module to it.
#include <cstdio>

int main() {
    std::fprintf(stderr, "labedit: the window front is not part of this build yet.\n");
    return 1;
}
