/*
 * Prints the exception's message to stderr and ends the process at once.
 */
#include "Delivery.h"

#include <cstdio>
#include <cstdlib>

void endOnUnhandledException(const char* what) {
    std::fprintf(stderr, "unhandled exception: %s\n", what);
    // The flush comes first because std::_Exit need not flush open streams.
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}
