#include <gtest/gtest.h>

#include <windows.h>
#include <oleauto.h>
#include <taskschd.h>

#include <functional>
#include <string>
#include <thread>

#include "core/TaskRestart.h"

namespace {

const wchar_t kProgram[] = L"C:\\KavrinTest\\NoSuchFolder\\Kavrin.exe";  // nothing there to start

class Bstr {
 public:
  explicit Bstr(const wchar_t* psz) : m_b(::SysAllocString(psz)) {}
  ~Bstr() { ::SysFreeString(m_b); }
  operator BSTR() const { return m_b; }

 private:
  BSTR m_b;
};

// Calls f with the Task Scheduler's root folder and a new task definition, on a thread of
// its own, in the multithreaded apartment.
void WithScheduler(const std::function<void(ITaskFolder*, ITaskDefinition*)>& f) {
  std::thread t([&] {
    ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    ITaskService* pService = nullptr;
    ITaskFolder* pRoot = nullptr;
    ITaskDefinition* pTask = nullptr;
    VARIANT empty;
    ::VariantInit(&empty);
    if (SUCCEEDED(::CoCreateInstance(CLSID_TaskScheduler, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskService,
                                     reinterpret_cast<void**>(&pService))) &&
        SUCCEEDED(pService->Connect(empty, empty, empty, empty)) &&
        SUCCEEDED(pService->GetFolder(Bstr(L"\\"), &pRoot)) && SUCCEEDED(pService->NewTask(0, &pTask)))
      f(pRoot, pTask);
    if (pTask) pTask->Release();
    if (pRoot) pRoot->Release();
    if (pService) pService->Release();
    ::CoUninitialize();
  });
  t.join();
}

// Whether this Task Scheduler knows registration triggers and interactive-token principals
// (Wine's answers E_NOTIMPL to both).
bool SchedulerHasRegistrationTriggers() {
  bool bHas = false;
  WithScheduler([&](ITaskFolder*, ITaskDefinition* pTask) {
    ITriggerCollection* pTriggers = nullptr;
    ITrigger* pTrigger = nullptr;
    IPrincipal* pPrincipal = nullptr;
    bHas = SUCCEEDED(pTask->get_Triggers(&pTriggers)) &&
           SUCCEEDED(pTriggers->Create(TASK_TRIGGER_REGISTRATION, &pTrigger)) &&
           SUCCEEDED(pTask->get_Principal(&pPrincipal)) &&
           SUCCEEDED(pPrincipal->put_LogonType(TASK_LOGON_INTERACTIVE_TOKEN));
    if (pPrincipal) pPrincipal->Release();
    if (pTrigger) pTrigger->Release();
    if (pTriggers) pTriggers->Release();
  });
  return bHas;
}

// A task of the restart task's name as an earlier update left it.
bool RegisterOldTask() {
  bool bDone = false;
  WithScheduler([&](ITaskFolder* pRoot, ITaskDefinition* pTask) {
    IRegistrationInfo* pInfo = nullptr;
    if (SUCCEEDED(pTask->get_RegistrationInfo(&pInfo))) {
      pInfo->put_Author(Bstr(L"an earlier update"));
      pInfo->Release();
    }
    VARIANT empty, sddl;
    ::VariantInit(&empty);
    ::VariantInit(&sddl);
    IRegisteredTask* pRegistered = nullptr;
    bDone = SUCCEEDED(pRoot->RegisterTaskDefinition(Bstr(kRestartTaskName), pTask, TASK_CREATE_OR_UPDATE, empty, empty,
                                                    TASK_LOGON_NONE, sddl, &pRegistered));
    if (pRegistered) pRegistered->Release();
  });
  return bDone;
}

// The registered restart task's XML (empty when there is none); removes the task.
std::wstring TakeRegisteredTask() {
  std::wstring xml;
  WithScheduler([&](ITaskFolder* pRoot, ITaskDefinition*) {
    IRegisteredTask* pTask = nullptr;
    if (SUCCEEDED(pRoot->GetTask(Bstr(kRestartTaskName), &pTask))) {
      BSTR text = nullptr;
      if (SUCCEEDED(pTask->get_Xml(&text)) && text) xml = text;
      ::SysFreeString(text);
      pTask->Release();
      pRoot->DeleteTask(Bstr(kRestartTaskName), 0);
    }
  });
  return xml;
}

struct Apartment {
  const char* name;
  bool bInit;
  DWORD dwCoInit;
};
const Apartment kApartments[] = {
    {"none", false, 0},
    {"single-threaded, as on the user-interface thread", true, COINIT_APARTMENTTHREADED},
    {"multithreaded", true, COINIT_MULTITHREADED},
};

// Registers the old task, restarts from a thread in the apartment and returns the result.
int RestartIn(const Apartment& a) {
  EXPECT_TRUE(RegisterOldTask());
  int nResult = -1;
  std::thread t([&] {
    if (a.bInit) ::CoInitializeEx(nullptr, a.dwCoInit);
    nResult = RestartAsLoggedOnUser(kProgram);
    if (a.bInit) ::CoUninitialize();
  });
  t.join();
  return nResult;
}

}  // namespace

TEST(TaskRestart, FailsWhereTheSchedulerLacksRegistrationTriggers) {
  if (SchedulerHasRegistrationTriggers()) GTEST_SKIP() << "this Task Scheduler has registration triggers";
  for (const Apartment& a : kApartments) {
    EXPECT_EQ(RestartIn(a), 1) << a.name;
    // The old task is gone all the same: the call reached the scheduler; no new one came.
    EXPECT_TRUE(TakeRegisteredTask().empty()) << a.name;
  }
}

TEST(TaskRestart, RegistersTheRestartTaskInAnyApartment) {
  if (!SchedulerHasRegistrationTriggers())
    GTEST_SKIP() << "this Task Scheduler (Wine's) answers E_NOTIMPL for registration triggers and "
                    "interactive-token principals: the restart task cannot be registered here";
  for (const Apartment& a : kApartments) {
    EXPECT_EQ(RestartIn(a), 0) << a.name;
    std::wstring xml = TakeRegisteredTask();
    EXPECT_EQ(xml.find(L"an earlier update"), std::wstring::npos) << a.name;
    for (const wchar_t* part : {L"Quenzal", L"Principal1", L"InteractiveToken", L"LeastPrivilege",
                                L"RegistrationTrigger", L"Trigger1", L"PT0S", kProgram}) {
      EXPECT_NE(xml.find(part), std::wstring::npos) << a.name << ": " << std::string(part, part + wcslen(part));
    }
  }
  EXPECT_TRUE(TakeRegisteredTask().empty());
}
