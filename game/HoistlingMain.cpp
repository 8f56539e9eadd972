#include "engine/app/App.h"

int main(int argc, char** argv) { return velbrook::engine::App::Run(argc, argv); }
