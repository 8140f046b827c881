/*
 * Restarts a program through the Task Scheduler as the interactive user, by registering a task
 * whose trigger fires at registration with zero delay. RestartAsLoggedOnUser prepares COM and
 * process security and connects to the scheduler's root folder. It then deletes any earlier task
 * of the same name, builds the definition in DescribeTask and registers it. Any failure returns 1
 * and success returns 0. The helper classes release what they allocate when they leave scope.
 */
#include "core/TaskRestart.h"

#include <windows.h>
#include <oleauto.h>
#include <taskschd.h>

#include "platform/ComPtr.h"

namespace {

// The registration trigger of the Task Scheduler 2.0 interfaces, which the compiler's
// headers leave out: a trigger with a delay after registration.
const IID kIID_IRegistrationTrigger = {0x4c8fec3a, 0xc218, 0x4e0c, {0xb2, 0x3d, 0x62, 0x90, 0x24, 0xdb, 0x91, 0xa2}};
// Declaring only the two members after ITrigger's keeps the vtable layout, so put_Delay can be
// called on the queried interface.
struct IRegistrationTrigger : public ITrigger {
  virtual HRESULT STDMETHODCALLTYPE get_Delay(BSTR* pDelay) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Delay(BSTR delay) = 0;
};

// Owns one BSTR for its lifetime; the conversion to BSTR lends the string without handing over
// ownership.
class Bstr {
 public:
  explicit Bstr(const wchar_t* psz) : m_b(::SysAllocString(psz)) {}
  ~Bstr() { ::SysFreeString(m_b); }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  operator BSTR() const { return m_b; }

 private:
  BSTR m_b;
};

// The apartment of the calling thread, joined for the call when there is none yet; a
// thread that already has one (the user-interface thread's) keeps it.
class ComScope {
 public:
  ComScope() {
    // Threads without COM yet join the multithreaded apartment.
    HRESULT hr = ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    m_bOwn = SUCCEEDED(hr);
    // RPC_E_CHANGED_MODE means the thread already has another apartment; it is usable, but it is
    // not uninitialized here.
    m_bReady = m_bOwn || hr == RPC_E_CHANGED_MODE;
  }
  ~ComScope() {
    if (m_bOwn) ::CoUninitialize();
  }
  bool Ready() const { return m_bReady; }

 private:
  bool m_bOwn = false;
  bool m_bReady = false;
};

bool SetProcessSecurity() {
  // Packet-privacy authentication with impersonation applies process-wide to the scheduler calls
  // that follow.
  HRESULT hr = ::CoInitializeSecurity(nullptr, -1, nullptr, nullptr, RPC_C_AUTHN_LEVEL_PKT_PRIVACY,
                                      RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, 0, nullptr);
  return SUCCEEDED(hr) || hr == RPC_E_TOO_LATE;  // set earlier in this process: keep it
}

bool ConnectRootFolder(ComPtr<ITaskService>& service, ComPtr<ITaskFolder>& root) {
  if (FAILED(::CoCreateInstance(CLSID_TaskScheduler, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskService,
                                reinterpret_cast<void**>(service.Put()))))
    return false;
  VARIANT empty;
  ::VariantInit(&empty);
  // Empty variants connect to the local machine as the current user.
  if (FAILED(service->Connect(empty, empty, empty, empty))) return false;
  return SUCCEEDED(service->GetFolder(Bstr(L"\\"), root.Put()));
}

bool DescribeTask(ITaskDefinition* pTask, const CString& strProgram) {
  ComPtr<IRegistrationInfo> info;
  if (FAILED(pTask->get_RegistrationInfo(info.Put())) || FAILED(info->put_Author(Bstr(L"Quenzal")))) return false;

  ComPtr<IPrincipal> principal;
  // The interactive token with the limited run level runs the program in the logged-on user's
  // session without elevation.
  if (FAILED(pTask->get_Principal(principal.Put())) || FAILED(principal->put_Id(Bstr(L"Principal1"))) ||
      FAILED(principal->put_LogonType(TASK_LOGON_INTERACTIVE_TOKEN)) ||
      FAILED(principal->put_RunLevel(TASK_RUNLEVEL_LUA)))
    return false;

  ComPtr<ITaskSettings> settings;
  // StartWhenAvailable lets a start that was missed run as soon as it can.
  if (FAILED(pTask->get_Settings(settings.Put())) || FAILED(settings->put_StartWhenAvailable(VARIANT_TRUE))) return false;

  ComPtr<ITriggerCollection> triggers;
  ComPtr<ITrigger> trigger;
  ComPtr<IRegistrationTrigger> registration;
  // PT0S is an ISO 8601 duration of zero seconds, so the program starts as soon as the task is
  // registered.
  if (FAILED(pTask->get_Triggers(triggers.Put())) || FAILED(triggers->Create(TASK_TRIGGER_REGISTRATION, trigger.Put())) ||
      FAILED(trigger.As(kIID_IRegistrationTrigger, registration.Put())) || FAILED(registration->put_Id(Bstr(L"Trigger1"))) ||
      FAILED(registration->put_Delay(Bstr(L"PT0S"))))
    return false;

  ComPtr<IActionCollection> actions;
  ComPtr<IAction> action;
  ComPtr<IExecAction> exec;
  // The exec action runs strProgram with no arguments.
  return SUCCEEDED(pTask->get_Actions(actions.Put())) && SUCCEEDED(actions->Create(TASK_ACTION_EXEC, action.Put())) &&
         SUCCEEDED(action.As(IID_IExecAction, exec.Put())) && SUCCEEDED(exec->put_Path(Bstr(strProgram)));
}

CString RunningProgramPath() {
  wchar_t szPath[MAX_PATH] = {};
  DWORD n = ::GetModuleFileNameW(nullptr, szPath, MAX_PATH);
  // A path that fills the whole buffer may be truncated, so it counts as no path at all.
  return (n > 0 && n < MAX_PATH) ? CString(szPath) : CString();
}

}  // namespace

int RestartAsLoggedOnUser(const CString& strProgramPath) {
  // An empty argument means restarting the running program.
  CString strProgram = strProgramPath.IsEmpty() ? RunningProgramPath() : strProgramPath;
  ComScope com;
  if (strProgram.IsEmpty() || !com.Ready() || !SetProcessSecurity()) return 1;

  ComPtr<ITaskService> service;
  ComPtr<ITaskFolder> root;
  if (!ConnectRootFolder(service, root)) return 1;
  // The delete result is ignored, since usually there is no earlier task to remove.
  root->DeleteTask(Bstr(kRestartTaskName), 0);  // the task of an earlier update, if any

  ComPtr<ITaskDefinition> task;
  if (FAILED(service->NewTask(0, task.Put()))) return 1;
  service.Reset();
  if (!DescribeTask(task.Get(), strProgram)) return 1;

  VARIANT empty, sddl;
  ::VariantInit(&empty);
  ::VariantInit(&sddl);
  sddl.vt = VT_BSTR;
  // The security descriptor is passed as an empty SDDL string held in a BSTR variant, which
  // VariantClear frees after the call.
  sddl.bstrVal = ::SysAllocString(L"");
  ComPtr<IRegisteredTask> registered;
  // TASK_CREATE_OR_UPDATE also replaces a task of that name that appeared after the delete.
  HRESULT hr = root->RegisterTaskDefinition(Bstr(kRestartTaskName), task.Get(), TASK_CREATE_OR_UPDATE, empty, empty,
                                            TASK_LOGON_INTERACTIVE_TOKEN, sddl, registered.Put());
  ::VariantClear(&sddl);
  return SUCCEEDED(hr) ? 0 : 1;
}
