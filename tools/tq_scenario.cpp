// FIXME: the scenario driver is still to be written.
int main() { return 2; }
