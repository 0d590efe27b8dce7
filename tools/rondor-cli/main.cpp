// The headless driver; its command language arrives with the driver itself.
#include <cstdio>
int main() {
    std::fputs("rondor-cli: not built yet\n", stderr);
    return 2;
}
