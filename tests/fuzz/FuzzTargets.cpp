// The table of fuzz targets. A parser of outside input gets its target here: one row with
// its name, what it feeds, its run and seed functions and the longest input to make.
#include "fuzz/FuzzTarget.h"

// Each target is a pair of functions defined in other files: a run function that feeds one input
// to a parser, and a seed function that returns the starting inputs for mutation.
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
void FuzzWebcamParams(const FuzzBytes& input);
std::vector<FuzzBytes> WebcamParamSeeds();
void FuzzVelkLParams(const FuzzBytes& input);
std::vector<FuzzBytes> VelkLParamSeeds();
// These are defined in FileTargets.cpp. The run function fails the input when FuzzMediaBoxes
// returns non-zero, and the seeds are built clips plus any clips the build left in media_fixtures.
void FuzzMediaBoxTree(const FuzzBytes& input);
std::vector<FuzzBytes> MediaBoxSeeds();
void FuzzHelpPage(const FuzzBytes& input);
std::vector<FuzzBytes> HelpPageSeeds();
// This run function picks the layout by the input's size, or by its first byte when no layout has
// that size. It cuts or pads the input to the layout's size before the parser reads it, so the
// parser always gets a full file.
void FuzzDvConfigs(const FuzzBytes& input);
std::vector<FuzzBytes> DvConfigsSeeds();
void FuzzTl808Config(const FuzzBytes& input);
std::vector<FuzzBytes> Tl808ConfigSeeds();
void FuzzReplyReader(const FuzzBytes& input);
std::vector<FuzzBytes> ReplyReaderSeeds();
void FuzzListing(const FuzzBytes& input);
std::vector<FuzzBytes> ListingSeeds();
void FuzzListingAtCap(const FuzzBytes& input);
std::vector<FuzzBytes> ListingAtCapSeeds();
void FuzzForumPage(const FuzzBytes& input);
std::vector<FuzzBytes> ForumPageSeeds();
void FuzzForumPageAtCap(const FuzzBytes& input);
std::vector<FuzzBytes> ForumPageAtCapSeeds();
void FuzzImageMarkers(const FuzzBytes& input);
std::vector<FuzzBytes> ImageMarkerSeeds();
void FuzzPackageTexts(const FuzzBytes& input);
std::vector<FuzzBytes> PackageSeeds();
void FuzzUrl(const FuzzBytes& input);
std::vector<FuzzBytes> UrlSeeds();
void FuzzManifest(const FuzzBytes& input);
std::vector<FuzzBytes> ManifestSeeds();
void FuzzUpdateList(const FuzzBytes& input);
std::vector<FuzzBytes> UpdateListSeeds();
void FuzzPackageSignature(const FuzzBytes& input);
std::vector<FuzzBytes> PackageSignatureSeeds();
void FuzzElevatedCommand(const FuzzBytes& input);
std::vector<FuzzBytes> ElevatedCommandSeeds();
void FuzzOrvian1SRecord(const FuzzBytes& input);
std::vector<FuzzBytes> Orvian1SRecordSeeds();
void FuzzZXQ1Record(const FuzzBytes& input);
std::vector<FuzzBytes> ZXQ1RecordSeeds();
void FuzzRa32SRecord(const FuzzBytes& input);
std::vector<FuzzBytes> Ra32SRecordSeeds();

void FuzzFirmwareInstall(const FuzzBytes& input);
std::vector<FuzzBytes> FirmwareInstallSeeds();

void FuzzCardRecord(const FuzzBytes& input);
std::vector<FuzzBytes> CardRecordSeeds();

void FuzzToolsEntry(const FuzzBytes& input);
std::vector<FuzzBytes> ToolsEntrySeeds();

// The three planted targets share PlantedSeeds. Their run functions hold the faults themselves,
// and the seeds only give the mutator something to start from.
void FuzzPlantedOverrun(const FuzzBytes& input);
void FuzzPlantedCrash(const FuzzBytes& input);
void FuzzPlantedHang(const FuzzBytes& input);
std::vector<FuzzBytes> PlantedSeeds();

// The vector is built once, on the first call, and the same object is returned every time. This
// keeps the pointers from FindTarget and g_current valid. The row order is the order in which
// "all" starts the processes. Names must be distinct and usable in file names, since FindTarget
// takes the first match and saved inputs are named "<name>-<n>.bin".
const std::vector<FuzzTarget>& FuzzTargets() {
  // The last field of each row is the default cap on input length, used unless --max-len overrides
  // it.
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
      {"webcam-params", "Velk parameter answers through each layout: read, write back, compare", FuzzWebcamParams,
       WebcamParamSeeds, 256},
      {"velkl-params", "Velk Plus parameter answers through each layout: read, write back, compare", FuzzVelkLParams,
       VelkLParamSeeds, 256},
      {"media-boxes", "the box walk of MOV and MP4 clips to the time-scale fields", FuzzMediaBoxTree, MediaBoxSeeds,
       32768},
      {"help-page", "help pages of the resources and of language libraries", FuzzHelpPage, HelpPageSeeds, 4096},
      {"dvconfigs", "the Orvian2 DvConfigs.bin in the layout of its size", FuzzDvConfigs, DvConfigsSeeds, 512},
      {"tl808-config", "the #32 tl808_config.bin in the layout of its size", FuzzTl808Config, Tl808ConfigSeeds, 256},
      {"orvian1s-record", "the Orvian 1S parameter record in each of its layouts", FuzzOrvian1SRecord,
       Orvian1SRecordSeeds, 256},
      {"zxq1-record", "the ZXQ1 parameter record in each of its layouts", FuzzZXQ1Record, ZXQ1RecordSeeds, 256},
      {"ra32s-record", "the #32S parameter record in each of its layouts", FuzzRa32SRecord, Ra32SRecordSeeds, 256},
      {"reply-reader", "web reply bodies against their caps, with any announced length", FuzzReplyReader,
       ReplyReaderSeeds, 512},
      {"fw-listing", "the firmware library's listing reply, merged into a list", FuzzListing, ListingSeeds, 4096},
      {"fw-listing-cap", "a listing reply that names more files than are taken", FuzzListingAtCap, ListingAtCapSeeds,
       1024},
      {"forum-page", "forum pages of every kind", FuzzForumPage, ForumPageSeeds, 8192},
      {"forum-page-cap", "a forum page that names more packages than are taken", FuzzForumPageAtCap,
       ForumPageAtCapSeeds, 2048},
      {"image-markers", "package names in firmware and bootloader images", FuzzImageMarkers, ImageMarkerSeeds, 4096},
      {"package-texts", "descriptions and part versions inside firmware packages", FuzzPackageTexts, PackageSeeds,
       8192},
      {"fw-install", "firmware packages of every kind installed onto a card folder", FuzzFirmwareInstall,
       FirmwareInstallSeeds, 8192},
      {"card-record", "install records on an arriving card: read, then the card settled by them", FuzzCardRecord,
       CardRecordSeeds, 2048},
      {"url", "web addresses split into service, server, object and port", FuzzUrl, UrlSeeds, 512},
      {"manifest", "the program update manifest kVers.txt", FuzzManifest, ManifestSeeds, 2048},
      {"update-list", "the update list kUpdates.tmp, as bytes and as its file", FuzzUpdateList, UpdateListSeeds, 2048},
      {"package-signature", "the signature file beside an update package", FuzzPackageSignature, PackageSignatureSeeds,
       8192},
      {"elevated-command", "the command line of the elevated update instance", FuzzElevatedCommand,
       ElevatedCommandSeeds, 1024},
      {"tools-entry", "firmware entries as the Tools dialog reads them: list, selection, new version", FuzzToolsEntry,
       ToolsEntrySeeds, 1024},
  };
  return targets;
}

// Each row triggers one kind of fault the driver must catch: an overrun of a block from new, a
// write through a null pointer (caught by the exception filter), and a run that never returns
// (caught by the watchdog).
const std::vector<FuzzTarget>& SelfTestTargets() {
  static const std::vector<FuzzTarget> targets = {
      {"planted-overrun", "writes one byte past a block from new", FuzzPlantedOverrun, PlantedSeeds, 64},
      {"planted-crash", "writes through a null pointer", FuzzPlantedCrash, PlantedSeeds, 64},
      {"planted-hang", "never returns", FuzzPlantedHang, PlantedSeeds, 64},
  };
  // This is a function-local static like the table above, so pointers to its rows stay valid for
  // the whole run.
  return targets;
}
