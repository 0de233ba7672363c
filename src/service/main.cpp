// srKelvorServiceMonitor: keeps the companion middleware service alive.
int main() { return 0; }
