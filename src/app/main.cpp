#include <cstdio>

int main() {
  std::puts("Cordon");
  return 0;
}
