// Turnabout: the game's entry point.
#include <iostream>

int main() {
    std::cout << "Turnabout\n";
    return 0;
}
