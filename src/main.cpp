#include "host.hpp"

int main(int argc, char** argv) { return orvana::runHost(argc, argv); }
