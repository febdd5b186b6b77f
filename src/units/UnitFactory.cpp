#include "units/UnitFactory.h"

#include "board/KorrinCell.h"
#include "units/Archer.h"
#include "units/Barbarian.h"
#include "units/Barracks.h"
#include "units/Beholder.h"
#include "units/Box.h"
#include "units/Cavalry.h"
#include "units/Cube.h"
#include "units/Dwarf.h"
#include "units/ForceMage.h"
#include "units/Ghost.h"
#include "units/Goo.h"
#include "units/Imp.h"
#include "units/Lancer.h"
#include "units/Mage.h"
#include "units/Ninja.h"
#include "units/Orc.h"
#include "units/Overlord.h"
#include "units/Paladin.h"
#include "units/Reaper.h"
#include "units/Warrior.h"
#include "units/Weaver.h"
#include "units/Wizard.h"

Actor* UnitFactory::Create(ActorType type, KorrinCell& cell) {
    switch (type) {
        case ActorType::Warrior:
            return cell.AddNewUnit<Warrior>();
        case ActorType::Cavalry:
            return cell.AddNewUnit<Cavalry>();
        case ActorType::Mage:
            return cell.AddNewUnit<Mage>();
        case ActorType::Wizard:
            return cell.AddNewUnit<Wizard>();
        case ActorType::Paladin:
            return cell.AddNewUnit<Paladin>();
        case ActorType::Orc:
            return cell.AddNewUnit<Orc>();
        case ActorType::Imp:
            return cell.AddNewUnit<Imp>();
        case ActorType::Archer:
            return cell.AddNewUnit<Archer>();
        case ActorType::Goo:
            return cell.AddNewUnit<Goo>();
        case ActorType::Dwarf:
            return cell.AddNewUnit<Dwarf>();
        case ActorType::Barbarian:
            return cell.AddNewUnit<Barbarian>();
        case ActorType::Weaver:
            return cell.AddNewUnit<Weaver>();
        case ActorType::ForceMage:
            return cell.AddNewUnit<ForceMage>();
        case ActorType::Lancer:
            return cell.AddNewUnit<Lancer>();
        case ActorType::Reaper:
            return cell.AddNewUnit<Reaper>();
        case ActorType::Ninja:
            return cell.AddNewUnit<Ninja>();
        case ActorType::Ghost:
            return cell.AddNewUnit<Ghost>();
        case ActorType::Beholder:
            return cell.AddNewUnit<Beholder>();
        case ActorType::Cube:
            return cell.AddNewUnit<Cube>();
        case ActorType::Overlord:
            return cell.AddNewUnit<Overlord>();
        case ActorType::Barracks:
            return cell.AddNewUnit<Barracks>();
        case ActorType::Box:
            return cell.AddNewUnit<Box>();
        default:
            return nullptr;
    }
}
