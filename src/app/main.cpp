#include <cstdio>
int main() {
    std::fputs("rondor: not built yet\n", stderr);
    return 2;
}
