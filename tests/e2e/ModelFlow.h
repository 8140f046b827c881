#pragma once
// The steps every camera model's tests go through in the real main window: the camera
// plugged in and chosen, its notebook checked, its pages changed, Set Parameters pressed,
// and the ways a write is refused or breaks off. The model tests keep their own values.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ProfileRecord.h"
#include "e2e/Harness.h"
#include "sim/SimSyscfgCamera.h"

namespace e2e {

using Field = int ProfileRecord::*;

// The custom white-balance gains, set by set.
extern const std::vector<Field> kCustomGains;
// The advanced image settings of the models written through command files.
extern const std::vector<Field> kImageFields;

// The fields, numbered across the tables in turn, where two records differ.
std::vector<int> Differences(const ProfileRecord& a, const ProfileRecord& b,
                             const std::vector<const std::vector<Field>*>& tables);

// Names parameterised tests by their case's name.
struct ByName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

// A card fault met by a write through command files.
struct CardFault {
  const char* name;
  bool bWriteProtected;
  int nFullFrom;  // creations from this one on fail, counted from the write's first
  const wchar_t* pszMessage;
};

// A fault a webcam-mode camera meets during a write.
enum class WebcamFault { kSelectorFails, kUnplug, kSilent };
struct WebcamFaultCase {
  const char* pszVersion;
  WebcamFault fault;
  const wchar_t* pszFirstBox;  // in the engine's own box
};

class ModelFlow : public Harness {
 protected:
  // Plugs the camera in as a drive at the letter and chooses it in the list.
  sim::SimSystem::UsbDrive SelectCamera(wchar_t cLetter, const wchar_t* pszVid, const wchar_t* pszPid,
                                        std::shared_ptr<sim::SimDevice> pCamera);
  // Plugs a webcam-mode camera in and lets the poll list it.
  void PlugWebcam(std::shared_ptr<sim::SimWebcam> pCamera);
  // The set and its tab captions.
  void ExpectTabs(int nTabSet, const std::vector<std::wstring>& captions);
  void ExpectCover(const wchar_t* pszCover);
  // The set's notebook: its captions, a page for each, and the cover's name.
  void ExpectNotebook(int nTabSet, const std::vector<std::wstring>& captions, const wchar_t* pszCover);
  // The chosen camera, the only one listed, is of the type and firmware; the information
  // line names it and its version.
  void ExpectIdentified(int nCameraType, INT64 nFirmware, const std::wstring& strName, const std::wstring& strVersion);

  // Set Parameters, answering the one box it ends with; the box's text.
  std::wstring SetParameters();
  // Set Parameters with safe removal off: the box says the camera took the settings.
  void WriteSucceeds();
  // Set Parameters with every box answered: only the engine's box comes; its text.
  std::wstring SetParametersOneBox();
  // Set Parameters on a camera that refuses the record: the refusal and the mismatch box
  // say so, and the camera keeps the record it held.
  void WriteRefused(sim::SimCamera& camera);
  // The pages kept as a profile of the name; the camera's values and then the profile's
  // chosen again, each checked by its own step.
  void KeepProfileAndSwitch(const wchar_t* pszName, const std::function<void()>& cameraValues,
                            const std::function<void()>& profileValues);
  // The first Velk set's beeper turned off and date style DD/MM/YY, written (safe removal as
  // given) with the clock set, and read back.
  void WriteFirstVelkSet(sim::SimWebcam& camera, const std::function<CDialog*()>& basic,
                         const std::function<CDialog*()>& misc, int nSafeRemoval);
  // The beeper turned off on the misc page and written into the fault: the engine's box
  // alone says so. The fault cleared, Set Parameters (safe removal as given) completes the
  // write from what the screen still holds.
  void WriteThroughWebcamFault(sim::SimWebcam& camera, const WebcamFaultCase& c, const std::function<CDialog*()>& misc,
                               int nBeeperOff, WORD nBeeperId, int nSafeRemoval);
};

// The models whose card the program writes command files to, the camera taking them up.
class CardFlow : public ModelFlow {
 protected:
  sim::StepClock m_clock;  // the camera takes up command files while the program waits
  testsupport::TempFolder m_card;

  // The camera unplugged and plugged in again, then chosen in the list.
  void ReattachAndSelect(sim::SimCardCamera& camera);
  // Every file of the card's syscfg folder with its bytes.
  std::map<std::wstring, std::string> CardFiles() const;
  ProfileRecord Screen();
  // Set Parameters as the user can press it: the write goes through.
  void WriteFromEnabledButton();
  // Set Parameters on a card failing as the fault says: the box names the failed step, the
  // card keeps its files and the pages stay changed. The box's text.
  std::wstring WriteMeetsCardFault(sim::SimCardCamera& camera, const CardFault& f,
                                   std::vector<ModalDriver::Step> whileUp = {});
};

// The fixture of one card model, owning its camera.
template <class Camera>
class CardModel : public CardFlow {
 protected:
  std::unique_ptr<Camera> m_camera;

  void TearDown() override {
    CardFlow::TearDown();
    m_camera.reset();
  }
  void ReattachAndSelect() { CardFlow::ReattachAndSelect(*m_camera); }
};

// The words of an Orvian 1S record after its magic word, as the camera of that firmware holds
// the profile.
std::vector<INT32> Orvian1SRecordWords(INT64 nFirmware, const ProfileRecord& p);

}  // namespace e2e
