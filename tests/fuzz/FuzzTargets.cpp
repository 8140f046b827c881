// The table of fuzz targets. A parser of outside input gets its target here: one row with
// its name, what it feeds, its run and seed functions and the longest input to make.
#include "fuzz/FuzzTarget.h"

void FuzzZip(const FuzzBytes& input);
std::vector<FuzzBytes> ZipSeeds();
void FuzzSettingsFile(const FuzzBytes& input);
std::vector<FuzzBytes> SettingsFileSeeds();
void FuzzIdentify(const FuzzBytes& input);
std::vector<FuzzBytes> IdentifySeeds();
void FuzzWebcam(const FuzzBytes& input);
std::vector<FuzzBytes> WebcamSeeds();
void FuzzVersionTexts(const FuzzBytes& input);
std::vector<FuzzBytes> VersionTextSeeds();
void FuzzUsbNames(const FuzzBytes& input);
std::vector<FuzzBytes> UsbNameSeeds();

void FuzzPlantedOverrun(const FuzzBytes& input);
void FuzzPlantedCrash(const FuzzBytes& input);
void FuzzPlantedHang(const FuzzBytes& input);
std::vector<FuzzBytes> PlantedSeeds();

const std::vector<FuzzTarget>& FuzzTargets() {
  static const std::vector<FuzzTarget> targets = {
      {"zip", "zip archives from memory and from a file: list, extract to memory and to a folder", FuzzZip, ZipSeeds,
       8192},
      {"settings-file", "Kavrin.cfg (UTF-16 and ANSI): read, write, read again", FuzzSettingsFile, SettingsFileSeeds,
       24576},
      {"identify", "link answer, device information and INQUIRY through camera identification", FuzzIdentify,
       IdentifySeeds, 512},
      {"webcam", "webcam answers: versions, clock, card state, the Velk 4K settings file", FuzzWebcam, WebcamSeeds,
       512},
      {"version-texts", "firmware version texts, settings numbers and versions, clock dates", FuzzVersionTexts,
       VersionTextSeeds, 256},
      {"usb-names", "lines of the USB id list", FuzzUsbNames, UsbNameSeeds, 1024},
  };
  return targets;
}

const std::vector<FuzzTarget>& SelfTestTargets() {
  static const std::vector<FuzzTarget> targets = {
      {"planted-overrun", "writes one byte past a block from new", FuzzPlantedOverrun, PlantedSeeds, 64},
      {"planted-crash", "writes through a null pointer", FuzzPlantedCrash, PlantedSeeds, 64},
      {"planted-hang", "never returns", FuzzPlantedHang, PlantedSeeds, 64},
  };
  return targets;
}
