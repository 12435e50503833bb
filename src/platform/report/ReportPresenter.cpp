#include "platform/report/ReportPresenter.h"

namespace {

std::shared_ptr<ReportPresenter>& currentPresenter()
{
    static std::shared_ptr<ReportPresenter> presenter = std::make_shared<RecordingReportPresenter>();
    return presenter;
}

} // namespace

ReportPresenter& reportPresenter()
{
    return *currentPresenter();
}

std::shared_ptr<ReportPresenter> setReportPresenter(std::shared_ptr<ReportPresenter> presenter)
{
    std::shared_ptr<ReportPresenter> previous = currentPresenter();
    currentPresenter() = presenter ? std::move(presenter) : std::make_shared<RecordingReportPresenter>();
    return previous;
}

ScopedRecordingReports::ScopedRecordingReports()
    : m_presenter(std::make_shared<RecordingReportPresenter>()), m_previous(setReportPresenter(m_presenter))
{
}

ScopedRecordingReports::~ScopedRecordingReports()
{
    setReportPresenter(m_previous);
}
