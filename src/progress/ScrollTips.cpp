/*
 * Holds the tip texts and a separate shuffled list of their indices. CreateTipList fills the texts
 * and then the order, so it has to run before the order is of any use.
 */
#include "progress/ScrollTips.h"

#include "support/Helpers.h"

std::vector<std::string> ScrollTips::tipList;
std::vector<int> ScrollTips::tipListInts;

void ScrollTips::CreateTipList() {
    tipList = {
        "Enemies can only move into spaces they can reach at the start of their turn.",
        "Killing a Dwarf with the cavalry's leap allows you to kill protected units with the "
        "stab.",
        "Don't be discouraged if you lose. Your rank is there to provide an appropriate "
        "challenge.",
        "Archers check for targets right away on their turn. They won't shoot if somthing is in "
        "the way.",
        "Standing on enemy spawners prevents enemies from appearing.",
        "A match consists of three floors. Whether you win or lose, you start over from floor 1.",
        "Dwarves can't protect other Dwarves. That would just be silly.",
        "If you lose a unit in battle, you will get a free one when you clear the floor",
        "The Cavalry can leap onto units to kill them before doing his stab attack",
        "If you move 2 spaces with the Mage, he will only be able to do a melee attack with his "
        "staff",
        "Some units are able to attack while standing in place!",
        "You can select enemy units to see their attack patterns.",
        "The tutorial teaches the basics of unit movement, as well as some more advanced tricks.",
    };
    // CreateTipListInts only appends, so without this a second call would list every tip twice.
    tipListInts.clear();
    CreateTipListInts();
}

// Adds each index from 0 to the last tip once, then shuffles the whole list, including entries
// left from before. Call it when the list is used up; the texts themselves keep their positions.
void ScrollTips::CreateTipListInts() {
    for (int i = 0; i < static_cast<int>(tipList.size()); ++i)
        tipListInts.push_back(i);
    Helpers::Shuffle(tipListInts);
}
