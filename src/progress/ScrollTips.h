#pragma once

#include <string>
#include <vector>

// The prisoners' tips, and the shuffled order in which the scroll shows them.
class ScrollTips {
  public:
    ScrollTips() = delete;

    static std::vector<std::string> tipList;
    // Indices of tipList in shuffled order, used up by the scroll tips.
    static std::vector<int> tipListInts;

    static void CreateTipList();
    static void CreateTipListInts();
};
