/*
 * Prints one form page as a document of its own: DoPrint begins the job, opens document and page,
 * sets the mapping, lets the callback draw, then closes page and document. DoPrint sets m_hDC
 * after the job has begun and clears it on the way out, and SetMetrics fails without it. Meanwhile
 * an observer on the device context records the drawn texts under the field name last set.
 */
#include "tDruPrint.h"

#include <cstdio>

#include "FormMessages.h"
#include "QlbIni.h"
#include "Transcript.h"
#include "Utf8.h"

IMPLEMENT_DYNAMIC(tDruPrint, CObject)

namespace {

constexpr int kUnitsPerInch = 2540;  // 1/100 mm

}  // namespace

tDruPrint::tDruPrint(const char* job, const char* formFile, DataProc proc, intptr_t data)
    : m_strJob(job ? job : ""), m_strFormFile(formFile ? formFile : ""), m_pProc(proc), m_lData(data) {}

tDruPrint::~tDruPrint() { Qlb_PrintDelete(m_pJob); }

bool tDruPrint::Setup() {
  if (!m_pJob) m_pJob = Qlb_PrintCreate(nullptr);
  return Qlb_PrintIsValid(m_pJob);
}

bool tDruPrint::SetupDef() { return Qlb_PrintDlg(&m_pJob); }

void tDruPrint::GetPName(char* buffer, int size) {
  if (!buffer || size <= 0) return;
  QLB_PRINT_INFO info;
  buffer[0] = 0;
  if (Qlb_PrintInfoGet(m_pJob, &info)) kiv::copyBounded(buffer, static_cast<size_t>(size), info.szDevice);
}

void tDruPrint::GetOffset(int& x, int& y) {
  x = y = 0;
  QlbIni form(kiv::form::fileName(m_strFormFile.c_str()).c_str(), "[_FORM]", QlbIni::kProgramSettings);
  const char* offset = form.ReadStr("Offset", "");
  int ox = 0, oy = 0;
  // Both numbers must parse: "12,-30" gives x 12 and y -30, while "12" alone leaves 0, 0.
  if (std::sscanf(offset, "%d,%d", &ox, &oy) == 2) {
    x = ox;
    y = oy;
  }
}

bool tDruPrint::SetMetrics() {
  if (!m_hDC) return false;
  int dpi = GetDeviceCaps(m_hDC, LOGPIXELSY);
  int x, y;
  GetOffset(x, y);
  // The mode comes first, because the extent calls change nothing in a fixed mapping mode.
  SetMapMode(m_hDC, MM_ANISOTROPIC);
  SetWindowExtEx(m_hDC, kUnitsPerInch, kUnitsPerInch, nullptr);
  SetViewportExtEx(m_hDC, dpi, dpi, nullptr);
  // A negative origin moves drawing right and down: at 600 dpi an offset of 254 shifts it by 254 *
  // 600 / 2540 = 60 device units.
  SetWindowOrgEx(m_hDC, -x, -y, nullptr);
  return true;
}

bool tDruPrint::DoPrint(int /*flags*/) {
  if (!Setup() || !Qlb_PrintBegin(m_pJob)) {
    kiv::form::message(kiv::form::MSG_SEITE_NICHT_GEDRUCKT, m_strJob.c_str());
    return false;
  }
  m_hDC = Qlb_PrintDCGet(m_pJob);
  // Its destructor runs on each return below. The observer goes first, while m_hDC is still set,
  // since it captures this job.
  struct Ende {
    tDruPrint* job;
    ~Ende() {
      job->m_hDC->setTextObserver(nullptr);
      Qlb_PrintEnd(job->m_pJob);  // drops a page not closed
      job->m_hDC = nullptr;
    }
  } ende{this};
  if (!Qlb_PrintOpen(m_pJob, m_strJob.c_str()) || !Qlb_PrintPageBegin(m_pJob)) {
    kiv::form::message(kiv::form::MSG_SEITE_NICHT_GEDRUCKT, m_strJob.c_str());
    return false;
  }
  SetMetrics();
  m_strField.clear();
  m_hDC->setTextObserver([this](int, int, std::string_view text) {
    kiv::Transcript::instance().record(
        "form-field", {{"form", m_strFormFile}, {"field", m_strField}, {"text", std::string(text)}});
  });
  // A page the module could not draw whole is not handed to the printer.
  if (!m_pProc || !m_pProc(reinterpret_cast<intptr_t>(this))) return false;
  if (!Qlb_PrintPageEnd(m_pJob) || !Qlb_PrintClose(m_pJob)) {
    kiv::form::message(kiv::form::MSG_SEITE_NICHT_GEDRUCKT, m_strJob.c_str());
    return false;
  }
  return true;
}
