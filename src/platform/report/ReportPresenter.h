#pragma once

#include "platform/report/ReportDocument.h"

#include <memory>
#include <vector>

// Where a printed report goes: the preview window in the program (from
// which the user prints or saves a PDF), a recording in tests, so that no
// test ever opens a window. Installed like the message service.
class ReportPresenter {
public:
    virtual ~ReportPresenter() = default;
    // Shows the document in the preview and returns when it is closed.
    virtual void preview(const ReportDocument& document) = 0;
};

// The presenter in force. Until one is installed, a recording presenter
// keeps what would have been shown and shows nothing.
ReportPresenter& reportPresenter();
// Installs a presenter and returns the previous one.
std::shared_ptr<ReportPresenter> setReportPresenter(std::shared_ptr<ReportPresenter> presenter);

// Keeps every document it is given (tests).
class RecordingReportPresenter : public ReportPresenter {
public:
    void preview(const ReportDocument& document) override { m_documents.push_back(document); }
    const std::vector<ReportDocument>& documents() const { return m_documents; }
    const ReportDocument* last() const { return m_documents.empty() ? nullptr : &m_documents.back(); }
    void clear() { m_documents.clear(); }

private:
    std::vector<ReportDocument> m_documents;
};

// Installs a recording presenter for the life of the object (tests).
class ScopedRecordingReports {
public:
    ScopedRecordingReports();
    ~ScopedRecordingReports();
    RecordingReportPresenter& operator*() { return *m_presenter; }
    RecordingReportPresenter* operator->() { return m_presenter.get(); }

private:
    std::shared_ptr<RecordingReportPresenter> m_presenter;
    std::shared_ptr<ReportPresenter> m_previous;
};
