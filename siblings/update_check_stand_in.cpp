// Stand-in for the update check: takes "true" (start-up check wanted),
// "false" or no argument (check on demand), never reaches the network
// and lets the main program go on (exit code 0; 3 would end it).
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "(on demand)";
  if (argc > 1 && std::strcmp(argv[1], "true") != 0 && std::strcmp(argv[1], "false") != 0) {
    std::fprintf(stderr, "selmwick: unknown argument %s\n", argv[1]);
    return 0;
  }
  std::fprintf(stderr, "selmwick: update check %s: no network access, nothing to update\n", mode);
  return 0;
}
