/*
 * Builds, combines, applies and compares 2D transforms held as nine floats. Post operations add a
 * step after what the matrix already does, Pre operations put one before it. Translation and
 * scaling edit the affected cells directly, while rotation goes through a full product, and a
 * pivot wraps either in two translations. The members mul_ and set_ are scratch space written
 * before each use, so copying, comparing and hashing look at mtx_ alone.
 */
#include "framework/render/Matrix.h"

#include <cmath>
#include <cstring>

#include "framework/core/Exception.h"
#include "framework/core/FastMath.h"

namespace tovel::vanta::graphics {

using tovel::vanta::m3d4::util3d::FastMath;

const float Matrix::identityMatrix_[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

namespace {

// Infinities pass; NaN alone is refused. Callers check before their first write, so a throw leaves
// the matrix unchanged.
void CheckNaN(float a, float b) {
    if (std::isnan(a) || std::isnan(b))
        throw core::ArgumentException();
}

}  // namespace

Matrix::Matrix() {
    std::memcpy(mtx_, identityMatrix_, sizeof mtx_);
}

// The Object base is built afresh rather than copied, and the scratch arrays stay unset because no
// operation reads them before filling them.
Matrix::Matrix(const Matrix& transform) : core::Object() {
    std::memcpy(mtx_, transform.mtx_, sizeof mtx_);
}

Matrix& Matrix::operator=(const Matrix& transform) {
    std::memcpy(mtx_, transform.mtx_, sizeof mtx_);
    return *this;
}

Matrix& Matrix::Reset() {
    std::memcpy(mtx_, identityMatrix_, sizeof mtx_);
    return *this;
}

Matrix& Matrix::Set(const Matrix& transform) {
    return *this = transform;
}

// The nine cells are already overwritten when a tenth value raises the exception. A shorter span
// leaves the remaining cells as they were.
Matrix& Matrix::SetValues(std::span<const float> matrix) {
    for (size_t i = 0; i < matrix.size(); ++i) {
        if (i >= 9)
            throw core::IndexOutOfRangeException();
        mtx_[i] = matrix[i];
    }
    return *this;
}

void Matrix::GetValues(std::span<float> matrix) const {
    for (size_t i = 0; i < matrix.size(); ++i) {
        if (i >= 9)
            throw core::IndexOutOfRangeException();
        matrix[i] = mtx_[i];
    }
}

// Exact comparison without tolerance: -0 passes for 0, but a matrix turned forth and back may fail
// through rounding.
bool Matrix::IsIdentity() const {
    for (int i = 0; i < 9; ++i)
        if (mtx_[i] != identityMatrix_[i])
            return false;
    return true;
}

// The product is gathered in mul_ and copied at the end, because each cell of mtx_ is still needed
// for a whole row, and t may be this matrix's own array.
Matrix& Matrix::PostConcat(const float* t) {
    if (!t)
        throw core::NullReferenceException();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            float s = 0;
            for (int k = 0; k < 3; ++k)
                s += mtx_[3 * i + k] * t[3 * k + j];
            mul_[3 * i + j] = s;
        }
    std::memcpy(mtx_, mul_, sizeof mtx_);
    return *this;
}

Matrix& Matrix::PreConcat(const float* t) {
    if (!t)
        throw core::NullReferenceException();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            float s = 0;
            for (int k = 0; k < 3; ++k)
                s += t[3 * i + k] * mtx_[3 * k + j];
            mul_[3 * i + j] = s;
        }
    std::memcpy(mtx_, mul_, sizeof mtx_);
    return *this;
}

Matrix& Matrix::SetConcat(const float* a, const float* b) {
    if (!a || !b)
        throw core::NullReferenceException();
    float copy[9];
    std::memcpy(copy, b, sizeof copy);  // b may be this matrix
    std::memcpy(mtx_, a, sizeof mtx_);
    return PostConcat(copy);
}

// The product with a translation written out. On a matrix that scales by 2, PostTranslate(10, 0)
// moves m[6] from 0 to 10, since the shift comes after the scaling.
Matrix& Matrix::PostTranslate(float x, float y) {
    CheckNaN(x, y);
    float* m = mtx_;
    m[0] += m[2] * x;
    m[1] += m[2] * y;
    m[3] += m[5] * x;
    m[4] += m[5] * y;
    m[6] += m[8] * x;
    m[7] += m[8] * y;
    return *this;
}

// Here the shift passes through the matrix: with a scale of 2, PreTranslate(10, 0) moves m[6] from
// 0 to 20.
Matrix& Matrix::PreTranslate(float x, float y) {
    CheckNaN(x, y);
    float* m = mtx_;
    m[6] += m[0] * x + m[3] * y;
    m[7] += m[1] * x + m[4] * y;
    m[8] += m[2] * x + m[5] * y;
    return *this;
}

Matrix& Matrix::PostScale(float x, float y, float px, float py) {
    CheckNaN(x, y);
    // A NaN pivot compares unequal to 0, so it reaches the translation, which throws before a cell
    // has changed.
    const bool pivot = px != 0 || py != 0;
    if (pivot)
        PostTranslate(-px, -py);
    float* m = mtx_;
    m[0] *= x;
    m[3] *= x;
    m[6] *= x;
    m[1] *= y;
    m[4] *= y;
    m[7] *= y;
    if (pivot)
        PostTranslate(px, py);
    return *this;
}

// The pivot signs are the reverse of PostScale, because each Pre step lands in front of the last:
// the point meets -pivot, then the scale, then +pivot, then the old matrix.
Matrix& Matrix::PreScale(float x, float y, float px, float py) {
    CheckNaN(x, y);
    const bool pivot = px != 0 || py != 0;
    if (pivot)
        PreTranslate(px, py);
    float* m = mtx_;
    m[0] *= x;
    m[1] *= x;
    m[2] *= x;
    m[3] *= y;
    m[4] *= y;
    m[5] *= y;
    if (pivot)
        PreTranslate(-px, -py);
    return *this;
}

Matrix& Matrix::PostRotate(float angle, float px, float py) {
    if (std::isnan(angle))
        throw core::ArgumentException();
    const float s = FastMath::Sin(angle), c = FastMath::Cos(angle);
    const float r[9] = {c, s, 0, -s, c, 0, 0, 0, 1};
    // The rotation lives in set_, apart from mul_, which PostConcat fills while it still reads its
    // argument.
    std::memcpy(set_, r, sizeof set_);
    const bool pivot = px != 0 || py != 0;
    if (pivot)
        PostTranslate(-px, -py);
    PostConcat(set_);
    if (pivot)
        PostTranslate(px, py);
    return *this;
}

Matrix& Matrix::PreRotate(float angle, float px, float py) {
    if (std::isnan(angle))
        throw core::ArgumentException();
    const float s = FastMath::Sin(angle), c = FastMath::Cos(angle);
    const float r[9] = {c, s, 0, -s, c, 0, 0, 0, 1};
    std::memcpy(set_, r, sizeof set_);
    const bool pivot = px != 0 || py != 0;
    if (pivot)
        PreTranslate(px, py);
    PreConcat(set_);
    if (pivot)
        PreTranslate(-px, -py);
    return *this;
}

core::Ref<Matrix> Matrix::Translate(float x, float y) {
    auto m = core::New<Matrix>();
    m->PostTranslate(x, y);
    return m;
}

core::Ref<Matrix> Matrix::Scale(float x, float y, float px, float py) {
    auto m = core::New<Matrix>();
    m->PostScale(x, y, px, py);
    return m;
}

core::Ref<Matrix> Matrix::Rotate(float angle, float px, float py) {
    auto m = core::New<Matrix>();
    m->PostRotate(angle, px, py);
    return m;
}

// Each kind keeps its own static matrix, so a translation and a rotation can be used in one
// expression. Reset is needed because the last caller's values are still there.
Matrix& Matrix::TranslateTemporary(float x, float y) {
    static Matrix m;
    return m.Reset().PostTranslate(x, y);
}

Matrix& Matrix::ScaleTemporary(float x, float y, float px, float py) {
    static Matrix m;
    return m.Reset().PostScale(x, y, px, py);
}

Matrix& Matrix::RotateTemporary(float angle, float px, float py) {
    static Matrix m;
    return m.Reset().PostRotate(angle, px, py);
}

void Matrix::MapPoints(std::span<const float> src, std::span<float> dst) const {
    for (size_t k = 0; k < src.size(); k += 2) {
        if (k + 1 >= src.size() || k + 1 >= dst.size())
            throw core::IndexOutOfRangeException();
        // Both coordinates are read before either is written, so dst may be src. With five floats,
        // two pairs are mapped before the odd one throws.
        float x = src[k], y = src[k + 1];
        MapPoints(x, y);
        dst[k] = x;
        dst[k + 1] = y;
    }
}

// A null or an object of another type gives false. A matrix holding NaN does not equal even
// itself.
bool Matrix::Equals(const core::Object* obj) const {
    const auto* o = dynamic_cast<const Matrix*>(obj);
    if (!o)
        return false;
    for (int i = 0; i < 9; ++i)
        if (mtx_[i] != o->mtx_[i])
            return false;
    return true;
}

int32_t Matrix::GetHashCode() const {
    uint32_t h = 17;
    for (float v : mtx_) {
        if (v == 0)
            v = 0;  // -0 equals +0, so both hash alike
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        h = h * 31 + bits;
    }
    return int32_t(h);
}

}  // namespace tovel::vanta::graphics
