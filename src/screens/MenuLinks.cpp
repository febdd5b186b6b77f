/*
 * Gives the store link its default, which stays changeable at run time.
 */
#include "screens/MenuLinks.h"

std::string MenuLinks::storePage = "https://torvane.example.org/store";
