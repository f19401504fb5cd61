#include "player/Teksty.h"

#include "framework/SystemFolders.h"
#include "framework/data/TxtFile.h"

std::string Teksty::txtEnterNewProfileName;
std::string Teksty::txtRenameProfile;
std::string Teksty::txtUsuniecieProfilu;
std::string Teksty::txtNameInUse;

int Teksty::setup() {
    const auto table = loadTxtFile(bdir + "txt/popup.txt");
    txtEnterNewProfileName = readTxtData(table, 1);
    txtRenameProfile = readTxtData(table, 2);
    txtUsuniecieProfilu = readTxtData(table, 3);
    txtNameInUse = readTxtData(table, 4);
    return 0;
}
