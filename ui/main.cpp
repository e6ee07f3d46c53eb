// The window program; start_up.cpp holds its start-up order.
#include "start_up.h"

int main(int argc, char** argv) { return umr::ui::RunUmrechnungsprogramm(argc, argv); }
